# Shared by the bake scripts of the picture modules; source it, do not run it.
# render_svgs SRC_DIR OUT_DIR [SCALE]
#   Renders every SRC_DIR/*.svg to OUT_DIR/<name>.png with rsvg-convert (at SCALE, default 1)
#   and, for a picture whose root carries data-border="l b r t" (and maybe data-pivot="x y"),
#   writes OUT_DIR/<name>.sprite.yaml for the engine's sprite loader.
#   A PNG is rewritten only when its pixels changed, so re-baking leaves git clean.
set -euo pipefail

need_tool() {
    command -v "$1" >/dev/null || { echo "bake: needs $1 (Debian package $2)" >&2; exit 1; }
}
need_tool rsvg-convert librsvg2-bin
need_tool convert imagemagick

# put_if_changed NEW OLD: replaces OLD by NEW unless their pixels are the same
put_if_changed() {
    local new=$1 old=$2
    if [ -f "$old" ] && [ "$(compare -metric AE "$new" "$old" null: 2>&1 || true)" = "0" ]; then
        rm -f "$new"
    else
        mv "$new" "$old"
    fi
}

# render_one SVG PNG [ZOOM] [WIDTH]: one picture, at a zoom or at a width in pixels
render_one() {
    local svg=$1 png=$2 zoom=${3:-1} width=${4:-}
    local tmp; tmp=$(mktemp -d)
    if [ -n "$width" ]; then
        rsvg-convert -w "$width" -h "$width" -o "$tmp/r.png" "$svg"
    else
        rsvg-convert --zoom "$zoom" -o "$tmp/r.png" "$svg"
    fi
    # strip the time stamps so identical pictures give identical files
    convert "$tmp/r.png" -define png:exclude-chunks=date,time -strip "PNG32:$tmp/s.png"
    put_if_changed "$tmp/s.png" "$png"
    rm -rf "$tmp"
}

render_svgs() {
    local src=$1 out=$2 scale=${3:-1} count=0
    mkdir -p "$out"
    for svg in "$src"/*.svg; do
        local name; name=$(basename "$svg" .svg)
        render_one "$svg" "$out/$name.png" "$scale"
        local head border pivot
        head=$(head -c 600 "$svg")
        border=$(sed -n 's/.*data-border="\([^"]*\)".*/\1/p' <<<"$head")
        pivot=$(sed -n 's/.*data-pivot="\([^"]*\)".*/\1/p' <<<"$head")
        if [ -n "$border" ] || [ -n "$pivot" ]; then
            {
                echo "# Baked from art/${src#*/art/}/$name.svg"
                if [ -n "$border" ]; then
                    set -- $border
                    echo "border: [$(awk -v s="$scale" -v a="$1" 'BEGIN{printf "%d", a*s+0.5}'), $(awk -v s="$scale" -v a="$2" 'BEGIN{printf "%d", a*s+0.5}'), $(awk -v s="$scale" -v a="$3" 'BEGIN{printf "%d", a*s+0.5}'), $(awk -v s="$scale" -v a="$4" 'BEGIN{printf "%d", a*s+0.5}')]"
                fi
                if [ -n "$pivot" ]; then set -- $pivot; echo "pivot: [$1, $2]"; fi
            } >"$out/$name.sprite.yaml"
        else
            rm -f "$out/$name.sprite.yaml"
        fi
        count=$((count + 1))
    done
    echo "  rendered $count pictures from ${src#"$PWD"/} into ${out#"$PWD"/}"
}
