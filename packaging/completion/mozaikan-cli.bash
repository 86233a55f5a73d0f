# bash completion for mozaikan-cli
#
# The commands, their options and which options take a value are read from
# the program's own usage lines (mozaikan-cli --help, mozaikan-cli COMMAND
# --help), so the completion knows exactly what the installed program knows.

# The usage line of one command, from the program that is being completed.
_mozaikan_cli_usage() {
  "$1" "$2" --help 2>/dev/null | sed -n 's/^usage: //p'
}

# Files whose names end in one of the given extensions (any case), and folders.
_mozaikan_cli_files() {
  local cur=$1 ext name
  shift
  local IFS=$'\n'
  COMPREPLY=()
  for name in $(compgen -d -- "$cur"); do COMPREPLY+=("$name/"); done
  for name in $(compgen -f -- "$cur"); do
    [[ -d $name ]] && continue
    if [[ $# -eq 0 ]]; then
      COMPREPLY+=("$name")
      continue
    fi
    for ext in "$@"; do
      [[ ${name,,} == *."$ext" ]] && { COMPREPLY+=("$name"); break; }
    done
  done
  compopt -o filenames -o nospace 2>/dev/null
}

_mozaikan_cli_pictures() { _mozaikan_cli_files "$1" bmp jpg jpeg jpe jfif png gif tif tiff webp; }

_mozaikan_cli() {
  local program=${COMP_WORDS[0]}
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD-1]}
  COMPREPLY=()

  if [[ $COMP_CWORD -eq 1 ]]; then
    local commands
    commands=$("$program" --help 2>/dev/null | sed -n 's/^  mozaikan-cli \([a-z-]*\).*/\1/p')
    COMPREPLY=($(compgen -W "$commands --help" -- "$cur"))
    return
  fi

  local command=${COMP_WORDS[1]}
  local usage
  usage=$(_mozaikan_cli_usage "$program" "$command")
  [[ -n $usage ]] || return

  # The words of the usage line without brackets: "--block N", "--kana |".
  local -a words
  read -r -a words <<<"$(tr -d '[]()' <<<"${usage#*"$command"}")"
  local -a options=(--help) positional=()
  local -A takes=()
  local i word next
  for ((i = 0; i < ${#words[@]}; i++)); do
    word=${words[i]}
    next=${words[i+1]:-}
    if [[ $word == --* ]]; then
      options+=("$word")
      [[ -n $next && $next != -* && $next != "|" ]] && { takes[$word]=$next; i=$((i + 1)); }
    elif [[ $word =~ ^[A-Z] ]]; then
      positional+=("$word")
    fi
  done

  # The value of an option.
  if [[ -n ${takes[$prev]:-} ]]; then
    local value=${takes[$prev]}
    case $prev in
      --table) _mozaikan_cli_files "$cur" dll ;;
      --text) _mozaikan_cli_files "$cur" txt ;;
      --output-dir) COMPREPLY=($(compgen -d -- "$cur")); compopt -o filenames 2>/dev/null ;;
      --heatmap) _mozaikan_cli_pictures "$cur" ;;
      *)
        if [[ $value == *[a-z]* ]]; then
          # A choice such as "tone|shape" (an "|-" for standard output is kept).
          COMPREPLY=($(compgen -W "${value//|/ }" -- "$cur"))
        elif [[ $value == FILE* || $value == OUT ]]; then
          _mozaikan_cli_files "$cur"
        fi
        ;;
    esac
    return
  fi

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "${options[*]}" -- "$cur"))
    return
  fi

  # Which positional argument this word is: count the earlier ones.
  local n=0
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ -n ${takes[$word]:-} ]]; then
      i=$((i + 1))
    elif [[ $word != -* ]]; then
      n=$((n + 1))
    fi
  done
  local kind=${positional[n]:-}
  if [[ -z $kind && ${#positional[@]} -gt 0 && ${positional[-1]} == *... ]]; then
    kind=${positional[-1]}
  fi
  case $command:${kind%...} in
    measure:*) ;;
    *:PICTURE) _mozaikan_cli_pictures "$cur" ;;
    *:TEXT | *:ART) _mozaikan_cli_files "$cur" txt ;;
  esac
}

complete -F _mozaikan_cli mozaikan-cli
