# Sourced by ./play, ./check and art/bake: installs the missing Debian packages of the given groups.
pp_install_packages() {
    local root groups missing=() name group
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    groups=" $* "
    while read -r group name; do
        [[ -z "$group" || "$group" == \#* ]] && continue
        [[ "$groups" == *" $group "* ]] || continue
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" || missing+=("$name")
    done < "$root/packages.txt"
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and installing them needs root: as root, run" >&2
            echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds a preset, showing progress: every target, or only the targets named after the preset.
pp_build() {
    local preset=$1
    shift
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    cmake --preset "$preset" -S "$root" >/dev/null
    cmake --build --preset "$preset" -j "$(pp_jobs)" ${1:+--target "$@"}
}

# How many jobs to run at once: one a core, at most eight.
pp_jobs() {
    local jobs
    jobs=$(nproc)
    [ "$jobs" -gt 8 ] && jobs=8
    echo "$jobs"
}
