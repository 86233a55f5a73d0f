# bash completion for mozaikan-cli
#
# The commands, their options, the short forms, which options take a value
# and the values they allow are read from the program's own help
# (mozaikan-cli --help, mozaikan-cli COMMAND --help), which is made from its
# option table, so the completion knows exactly what the installed program knows.
# The help is in the user's language; what is read from it (the usage line,
# the option forms, the lines of commands) is the same in every language.

# Folders, and the files of the folder for which the test (a function, given
# the name and the further arguments) holds.
_mozaikan_cli_offer() {
  local cur=$1 test=$2 name
  shift 2
  local IFS=$'\n'
  COMPREPLY=()
  for name in $(compgen -d -- "$cur"); do COMPREPLY+=("$name/"); done
  for name in $(compgen -f -- "$cur"); do
    [[ -d $name ]] && continue
    "$test" "$name" "$@" && COMPREPLY+=("$name")
  done
  compopt -o filenames -o nospace 2>/dev/null
}

# True when the name ends in one of the extensions (any case), or when none
# is given.
_mozaikan_cli_named() {
  local name=${1,,} ext
  shift
  [[ $# -eq 0 ]] && return 0
  for ext in "$@"; do
    [[ $name == *."$ext" ]] && return 0
  done
  return 1
}

# True for a picture convert reads, by its name as convert goes by it: the
# JPEG branch takes a file whose name after its first "." is jpg or jpeg; any
# other picture goes by the extension after the last ".": bmp, png, gif, tif,
# tiff or webp (any case).
_mozaikan_cli_picture() {
  local base=${1##*/}
  local first=${base#*.}
  [[ ${first,,} == jpg || ${first,,} == jpeg ]] && return 0
  [[ $base == *.* ]] && _mozaikan_cli_named "$base" bmp png gif tif tiff webp
}

_mozaikan_cli_files() { _mozaikan_cli_offer "$1" _mozaikan_cli_named "${@:2}"; }
_mozaikan_cli_pictures() { _mozaikan_cli_offer "$1" _mozaikan_cli_picture; }

_mozaikan_cli() {
  local program=${COMP_WORDS[0]}
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD-1]}
  COMPREPLY=()

  # An option line of the help: "  -o, --output FILE   ..." or "      --view far|near   ...".
  local option_line='^ +(-([A-Za-z]), )?(--[a-z0-9-]+)( ([^ ]+))?( {2}|$)'
  local line

  if [[ $COMP_CWORD -eq 1 ]]; then
    local words=()
    while IFS= read -r line; do
      if [[ $line =~ ^\ \ mozaikan-cli\ ([a-z-]+) ]]; then
        words+=("${BASH_REMATCH[1]}")
      elif [[ $line =~ $option_line ]]; then
        words+=("${BASH_REMATCH[3]}" ${BASH_REMATCH[2]:+"-${BASH_REMATCH[2]}"})
      fi
    done < <("$program" --help 2>/dev/null)
    COMPREPLY=($(compgen -W "${words[*]}" -- "$cur"))
    return
  fi

  local command=${COMP_WORDS[1]}
  local help usage
  help=$("$program" "$command" --help 2>/dev/null) || return
  # The usage line comes first, in every language of the help.
  usage=$(head -n 1 <<<"$help")
  usage=${usage#*"mozaikan-cli $command "}

  # Options by every form, each naming its long form; values by long form.
  local -A long=() takes=()
  local -a options=()
  while IFS= read -r line; do
    [[ $line =~ $option_line ]] || continue
    local name=${BASH_REMATCH[3]} short=${BASH_REMATCH[2]} value=${BASH_REMATCH[5]}
    options+=("$name")
    long[$name]=$name
    [[ -n $short ]] && long[-$short]=$name
    [[ -n $value ]] && takes[$name]=$value
  done <<<"$help"

  # The value of an option.
  local given=${long[$prev]:-}
  if [[ -n $given && -n ${takes[$given]:-} ]]; then
    local value=${takes[$given]}
    case $given in
      --table) _mozaikan_cli_files "$cur" dll ;;
      --text) _mozaikan_cli_files "$cur" txt ;;
      --output-dir) COMPREPLY=($(compgen -d -- "$cur")); compopt -o filenames 2>/dev/null ;;
      --heatmap) _mozaikan_cli_files "$cur" png ;;
      *)
        if [[ $value == *'|'* ]]; then
          COMPREPLY=($(compgen -W "${value//|/ }" -- "$cur"))
        elif [[ $value == FILE || $value == OUT ]]; then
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

  # The operands of the usage line, without the options it shows:
  # "PICTURE...", "PICTURE ART", "TEXT".
  local -a positional=() words
  read -r -a words <<<"$(tr -d '[]()' <<<"$usage")"
  local i word
  for ((i = 0; i < ${#words[@]}; i++)); do
    word=${words[i]}
    if [[ $word == --* && -n ${takes[$word]:-} ]]; then
      i=$((i + 1))
    elif [[ $word =~ ^[A-Z] && $word != OPTION* ]]; then
      positional+=("$word")
    fi
  done

  # Which operand this word is: count the earlier ones.
  local n=0
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    given=${long[$word]:-}
    if [[ -n $given && -n ${takes[$given]:-} ]]; then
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
