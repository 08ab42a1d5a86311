# Sourced by ./dev: installs the Debian packages that a command needs, and nothing that is there already.

is_debian_12() {
    grep -qx 'ID=debian' /etc/os-release 2>/dev/null && grep -qx 'VERSION_ID="12"' /etc/os-release
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

apt_install() {
    echo "dev: installing $*"
    # One unreachable source must not stop us; the installation fails by itself if it was needed.
    as_root apt-get update -qq || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# need PACKAGE...
need() {
    if ! is_debian_12; then
        echo "dev: this is not Debian 12, so nothing is installed. You need your system's versions of: $*"
        return
    fi
    local package missing=()
    for package; do is_installed "$package" || missing+=("$package"); done
    ((${#missing[@]} > 0)) || return 0
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    apt_install "${missing[@]}"
}

add_backports_source() {
    [[ $(apt-cache policy) != *bookworm-backports* ]] || return 0
    local mirror list=/etc/apt/sources.list.d/bookworm-backports.list
    as_root apt-get update -qq || true
    # shellcheck disable=SC2016  # apt expands the field, not the shell.
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' | sed -n 1p)
    echo "dev: adding $list"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-backports main" |
        as_root tee "$list" >/dev/null
}

# Some kernels run no 32-bit programs. The emulator of Debian 12 itself crashes Wine's threads; the backport does not.
need_emulator_if_kernel_does() {
    is_debian_12 || return 0
    /lib/ld-linux.so.2 --version &>/dev/null && return 0
    need gcc
    is_installed qemu-user &&
        dpkg --compare-versions "$(dpkg-query --show --showformat='${Version}' qemu-user)" ge 1:10 && return 0
    echo "dev: this kernel runs no 32-bit programs, so Wine needs an emulator"
    add_backports_source
    apt_install qemu-user/bookworm-backports
}
