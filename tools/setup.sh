# Shared by ./play and ./check, which set $root to the project's folder.

# Installs what is missing of tools/packages.txt. On a system other than Debian 12 it only says what is needed.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! grep -qs '^12' /etc/debian_version; then
        echo "This is not Debian 12. If the build fails, install your system's form of: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
