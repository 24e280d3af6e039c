#!/bin/sh
# Shows one of Ruvel's applet pages:
#   RuvelViewer [--maximized] [--snapshot FILE.png [--after MS] [--page]] PAGE
# The viewer's classes and the two applets it runs lie beside this script, wherever the folder
# has been copied to; a link to the script (from a bin folder) is followed to that folder. The
# class path is that folder alone, whatever CLASSPATH says.
self=$(readlink -f "$0" 2>/dev/null) || self=$0
[ -n "$self" ] || self=$0
dir=$(dirname "$self")
java=java
if [ -n "$JAVA_HOME" ] && [ -x "$JAVA_HOME/bin/java" ]; then java="$JAVA_HOME/bin/java"; fi
exec "$java" -cp "$dir" RuvelViewer "$@"
