# Installs what building and playing need, from Debian 12's own packages. Sourced by ./play and ./check.
# Says which packages it installs; uses sudo when not root.
QV_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev librecast-dev libglm-dev libfmt-dev libstb-dev nlohmann-json3-dev libcli11-dev libfreetype-dev
  fonts-quicksand fonts-inter fonts-noto-color-emoji fonts-material-design-icons-iconfont
)
QV_CHECK_PACKAGES=(googletest libgtest-dev clang-format)

qv_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

qv_build() { # preset [targets...]
  local preset=$1; shift
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" ${1:+--target "$@"}
}
