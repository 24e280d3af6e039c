#!/usr/bin/env bash
# Installs what building and testing Ruvel needs on Debian, and nothing when it is all there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  default-jdk fonts-dejavu-core
  xvfb xauth
  chromium firefox-esr
  desktop-file-utils appstream lintian shared-mime-info dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node and npm: Debian's packages unless a Node with its own npm is already there (NodeSource's
# nodejs carries npm and conflicts with Debian's).
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The web player's browser tests use the Node packages pinned in applets/web/package-lock.json.
# npm ci runs again only when the lock file changed since the last install.
if [ -f applets/web/package-lock.json ] &&
   ! cmp -s applets/web/package-lock.json applets/web/node_modules/.ruvel-installed-lock; then
  # Node trusts the system's certificate store too, as apt and git do, so a network whose
  # certificate authority the administrator installed there works for npm as well.
  if [ -z "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
  fi
  (cd applets/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
     cp package-lock.json node_modules/.ruvel-installed-lock)
fi
