#!/bin/sh
# Starts the applet viewer of an installed Ruvel: ruvel-viewer [options] PAGE
# The viewer's classes lie with Ruvel's other shipped files in ../share/ruvel.
self=$(readlink -f "$0" 2>/dev/null) || self=$0
[ -n "$self" ] || self=$0
exec "$(dirname "$self")/../share/ruvel/RuvelViewer" "$@"
