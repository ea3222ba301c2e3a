#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the help2man include file of a program: for padsmith-tool a
# COMMANDS section with the --help of every command, for padsmith the
# FILES section; both a SEE ALSO section that names the installed README and
# handbook. @DOCDIR@ becomes the documentation directory when the page is
# installed.
#   man-include.sh PROGRAM OUTPUT
set -eu
program="$1"
out="$2"
case "$(basename "$program")" in
  padsmith-tool)
    {
      echo "[COMMANDS]"
      for command in info verify extract single-track build; do
        echo ".SS $command"
        echo ".nf"
        "$program" "$command" --help | sed 's/\\/\\e/g; s/^\./\\\&./'
        echo ".fi"
      done
      cat <<'TEXT'
[SEE ALSO]
.BR padsmith (1)
.PP
The handbook, handbook.md in @DOCDIR@, describes the project file of
.B build
and the JSON of
.BR "info \-\-json" ;
README.md beside it tells more of the tool and of the conversion cache.
TEXT
    } >"$out"
    ;;
  *)
    cat >"$out" <<'TEXT'
[FILES]
.TP
.I ~/.local/share/padsmith/
The library lists soundlist.xml and midilist.xml and the workspace
(\fB$XDG_DATA_HOME\fP/padsmith). At the first start with an empty data
directory, library lists found in the start directory are copied there once.
.TP
.I ~/.config/padsmith/padsmith.conf
Settings: the folder each file dialog was last used in and the window's
size and place (\fB$XDG_CONFIG_HOME\fP/padsmith).
.PP
With \fB\-\-data\-dir\fP DIR or \fBPADSMITH_DATA_DIR\fP the lists, the workspace
and the settings (DIR/padsmith.conf) are kept in DIR instead.
[ENVIRONMENT]
.TP
.B PADSMITH_DATA_DIR
The data directory, as \fB\-\-data\-dir\fP sets it.
[SEE ALSO]
.BR padsmith-tool (1)
.PP
The handbook, handbook.md in @DOCDIR@: what Padsmith does, how to work with
it, where the data file goes, and troubleshooting.
TEXT
    ;;
esac
