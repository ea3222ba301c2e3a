# bash completion for padsmith-tool                        -*- shell-script -*-
# SPDX-License-Identifier: GPL-3.0-or-later

_padsmith_tool()
{
    local cur prev words cword split
    _init_completion -s || return

    local commands="info verify extract single-track build write-card export-set import-set help"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    case $prev in
        -o | --output)
            # What -o names follows the command, and for extract what is taken out.
            case $command in
                build) _filedir prcd ;;
                extract)
                    case " ${words[*]} " in
                        *" --all "*) _filedir -d ;;
                        *" --sound "*) _filedir wav ;;
                        *" --midi "*) _filedir mid ;;
                        *) _filedir '@(wav|mid)' ;;
                    esac
                    ;;
            esac
            return
            ;;
        --sound | --midi)
            return  # an entry number
            ;;
        --to | --data-dir)
            _filedir -d
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        local options
        case $command in
            info) options="--json --help -h" ;;
            extract) options="--sound --midi --all --output -o --help -h" ;;
            build) options="--output -o --no-cache --help -h" ;;
            write-card) options="--data-dir --help -h" ;;
            export-set) options="--output -o --data-dir --help -h" ;;
            import-set) options="--to --data-dir --help -h" ;;
            *) options="--help -h" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    case $command in
        info | verify | extract) _filedir prcd ;;
        build) _filedir json ;;
        single-track) _filedir mid ;;
        write-card) _filedir ;;
        import-set) _filedir padsmith-set ;;
        help) COMPREPLY=($(compgen -W "info verify extract single-track build write-card export-set import-set" -- "$cur")) ;;
    esac
} &&
    complete -F _padsmith_tool padsmith-tool

# ex: filetype=sh
