# bash completion for vellix-cli                           -*- shell-script -*-

_vellix_cli()
{
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'new set add insert remove show html clean caption link sort --help' -- "$cur"))
        return
    fi
    # Every command's first argument is the clip file.
    if ((cword == 2)); then
        _filedir xml
        return
    fi

    case ${words[1]} in
        new | set)
            case $prev in
                --effect)
                    COMPREPLY=($(compgen -W "$(echo {0..27})" -- "$cur"))
                    return
                    ;;
                --width | --height | --pause | --speed | --link)
                    return
                    ;;
            esac
            COMPREPLY=($(compgen -W '--width --height --pause --speed --effect --link' -- "$cur"))
            ;;
        add)
            # The option comes before the pictures.
            if ((cword == 3)) && [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W '--no-captions' -- "$cur"))
            else
                _filedir
            fi
            ;;
        insert)
            # The index comes before the pictures.
            ((cword > 3)) && _filedir
            ;;
        show)
            ((cword == 3)) && COMPREPLY=($(compgen -W '--json' -- "$cur"))
            ;;
        html)
            ((cword == 3)) && COMPREPLY=($(compgen -W '--web --embed' -- "$cur"))
            ;;
        clean)
            ((cword == 3)) && COMPREPLY=($(compgen -W '--dry-run' -- "$cur"))
            ;;
        sort)
            ((cword == 3)) && COMPREPLY=($(compgen -W 'date name mtime' -- "$cur"))
            ;;
    esac
} &&
    complete -F _vellix_cli vellix-cli
