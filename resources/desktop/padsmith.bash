# bash completion for padsmith                             -*- shell-script -*-
# SPDX-License-Identifier: GPL-3.0-or-later

_padsmith()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --data-dir)
            _filedir -d
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--data-dir --help -h --version" -- "$cur"))
        return
    fi
    _filedir prcd
} &&
    complete -F _padsmith padsmith

# ex: filetype=sh
