#!/bin/sh
# Shows one of Ruvel's applet pages: RuvelViewer [--snapshot FILE.png [--after MS]] PAGE
# The viewer's classes lie beside this script, wherever the folder has been copied to.
dir=$(dirname "$0")
java=java
if [ -n "$JAVA_HOME" ] && [ -x "$JAVA_HOME/bin/java" ]; then java="$JAVA_HOME/bin/java"; fi
exec "$java" -cp "$dir" RuvelViewer "$@"
