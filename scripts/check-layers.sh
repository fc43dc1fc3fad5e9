#!/usr/bin/env bash
# Checks every source file's includes against the layers of the tree, for what the targets' include paths
# cannot stop: an include written relative to the including file's folder or with "..", and a header that
# the paths reach but the layer may not use. Prints FILE:LINE, the include and the rule it breaks, and exits
# 1 when any include breaks one.
#   scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders an include is written from: the project root and, for the generated headers, the build's
# generated/ folder, which mirrors them.
roots='utf8|film|filmfiles|filmbatch|framework|app|res|cli|tests|tools|fuzz|bench'
# The C++ standard library, the C library's <c...> headers, and nothing else: what film/ may include.
standard='algorithm|any|array|atomic|bit|bitset|cassert|cctype|cerrno|cfloat|charconv|chrono|cinttypes|climits|cmath|compare|concepts|condition_variable|cstdarg|cstddef|cstdint|cstdio|cstdlib|cstring|ctime|cwchar|cwctype|deque|exception|expected|filesystem|format|forward_list|fstream|functional|initializer_list|iomanip|ios|iosfwd|iostream|istream|iterator|limits|list|locale|map|memory|mutex|new|numbers|numeric|optional|ostream|queue|random|ranges|ratio|regex|set|source_location|span|sstream|stack|stdexcept|streambuf|string|string_view|system_error|thread|tuple|type_traits|typeinfo|unordered_map|unordered_set|utility|variant|vector'

broken=0
report() {  # report FILE LINE INCLUDE RULE
    echo "$1:$2: #include $3: $4"
    broken=1
}

# check FILE LINE INCLUDE: the include as written, with its quotes or angle brackets.
check() {
    local file=$1 line=$2 include=$3
    local name=${include:1:${#include}-2}
    if [[ $include == \"* ]]; then
        if [[ $name == *..* || ! $name =~ ^($roots)/ ]]; then
            report "$file" "$line" "$include" "written relative to the including file; write it from the project root"
            return
        fi
    fi
    case $file in
    utf8/*)
        if [[ $include == \"* && $name != utf8/* ]] || [[ $include == \<* && ! $name =~ ^($standard)$ ]]; then
            report "$file" "$line" "$include" "utf8/ uses the standard library and utf8/ only"
        fi
        ;;
    film/*)
        if [[ $include == \"* && ! $name =~ ^(film|utf8)/ ]] || [[ $include == \<* && ! $name =~ ^($standard)$ ]]; then
            report "$file" "$line" "$include" "film/ uses the standard library, utf8/ and film/ only"
        fi
        ;;
    framework/*)
        case $name in
        framework/* | utf8/*) ;;
        */*) if [[ $include == \"* ]]; then
                 report "$file" "$line" "$include" "the framework includes nothing of the program (app/, res/, cli/, film/)"
             fi ;;
        esac
        ;;
    esac
    case $file in
    framework/include/*)
        [[ $name == framework/* && $name != framework/include/* ]] &&
            report "$file" "$line" "$include" "the public headers include only public headers"
        [[ $name =~ ^Q ]] && report "$file" "$line" "$include" "the public headers include no Qt header"
        ;;
    framework/common/*)
        [[ $name =~ ^framework/(qt|win32|posix|testing)/ ]] &&
            report "$file" "$line" "$include" "common/ uses no one system's implementation"
        [[ $include == \<* && $name =~ ^(Q|windows\.h|winbase\.h|sys/|unistd\.h|fcntl\.h) ]] &&
            report "$file" "$line" "$include" "common/ makes no system call of its own and uses no Qt"
        ;;
    framework/posix/*)
        [[ $name =~ ^framework/(qt|win32|testing)/ ]] &&
            report "$file" "$line" "$include" "posix/ uses only the public headers, common/ and its own"
        [[ $include == \<* && $name =~ ^Q ]] && report "$file" "$line" "$include" "posix/ uses no Qt"
        ;;
    framework/win32/*)
        [[ $name =~ ^framework/(qt|posix|testing)/ ]] &&
            report "$file" "$line" "$include" "win32/ uses only the public headers, common/ and its own"
        ;;
    framework/qt/*)
        [[ $name =~ ^framework/(win32|testing)/ ]] &&
            report "$file" "$line" "$include" "qt/ uses only the public headers, common/, posix/ and its own"
        [[ $file == framework/qt/controls/* && $name == framework/qt/accessibility/* ]] &&
            report "$file" "$line" "$include" "controls do not call accessibility back; it observes them"
        ;;
    framework/testing/*) ;;
    app/*)
        [[ $name =~ ^framework/ && $name != framework/include/* ]] &&
            report "$file" "$line" "$include" "the program uses the framework's public headers only"
        [[ $name =~ ^(tests|cli)/ ]] && report "$file" "$line" "$include" "the program includes no test or tool"
        ;;
    cli/* | filmfiles/* | filmbatch/*)
        [[ $include == \"* && ! $name =~ ^(utf8|film|filmfiles|filmbatch|cli|framework/include)/ && $name != res/ReelwrightVersion.h ]] &&
            report "$file" "$line" "$include" "the command-line tool, the file layer and the batch code use film/ and the framework's public headers only"
        [[ $file == filmfiles/* && $name =~ ^filmbatch/ ]] &&
            report "$file" "$line" "$include" "one file's code does not use the many files' code; the batch uses it"
        [[ $file == filmbatch/* && $name =~ ^cli/ ]] &&
            report "$file" "$line" "$include" "the batch code serves the command-line tool; it does not use it"
        ;;
    tools/*)
        [[ $include == \"* && $name != tools/* && $name != framework/qt/resources/ResourceTables.h ]] &&
            report "$file" "$line" "$include" "tools/ uses only its own files and the tables' format it writes"
        ;;
    esac
    return 0
}

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<][^\"\>]*[\"\>]) ]]; then
        check "$file" "$line" "${BASH_REMATCH[1]}"
    fi
done < <(git ls-files -- '*.cpp' '*.h' '*.h.in' | xargs grep -H -n -E '^[[:space:]]*#[[:space:]]*include' || true)

if ((broken)); then
    echo "check-layers: includes break the layers (see docs/architecture.md)" >&2
    exit 1
fi
echo "check-layers: every include keeps to its layer"
