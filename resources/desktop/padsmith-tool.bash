# bash completion for padsmith-tool                        -*- shell-script -*-

_padsmith_tool()
{
    local cur prev words cword
    _init_completion || return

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
            if [[ $command == extract ]] && [[ " ${words[*]} " == *" --all "* ]]; then
                _filedir -d
            elif [[ $command == extract ]]; then
                _filedir '@(wav|mid)'
            else
                _filedir '@(prcd|mid)'
            fi
            return
            ;;
        --sound | --midi)
            return
            ;;
        --to | --data-dir)
            _filedir -d
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        local options="--help"
        case $command in
            info) options="--json --help" ;;
            extract) options="--sound --midi --all --output -o --help" ;;
            build) options="--output -o --help" ;;
            write-card) options="--data-dir --help" ;;
            export-set) options="--output -o --data-dir --help" ;;
            import-set) options="--to --data-dir --help" ;;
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
