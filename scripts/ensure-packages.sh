# Sourced by the set-up scripts: installs the Debian packages the project needs when some are
# missing (as root), or names the one command that installs them.

PROJECT_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libx11-dev libxdamage-dev libfreetype-dev libpng-dev libcmark-dev zlib1g-dev
  libcairo2-dev libcups2-dev cups cups-client poppler-utils
  xfonts-100dpi xfonts-75dpi fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils imagemagick python3 desktop-file-utils shared-mime-info libxml2-utils
  clang libclang-rt-14-dev
)

ensure_packages() {
  local missing=()
  local package
  for package in "${PROJECT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}
