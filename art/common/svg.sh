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

render_svgs() {
    local src=$1 out=$2 scale=${3:-1} count=0
    mkdir -p "$out"
    local tmp; tmp=$(mktemp -d)
    for svg in "$src"/*.svg; do
        local name; name=$(basename "$svg" .svg)
        rsvg-convert --zoom "$scale" -o "$tmp/$name.png" "$svg"
        # strip the time stamps so identical pictures give identical files
        convert "$tmp/$name.png" -define png:exclude-chunks=date,time -strip "PNG32:$tmp/$name.s.png"
        put_if_changed "$tmp/$name.s.png" "$out/$name.png"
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
    rm -rf "$tmp"
    echo "  rendered $count pictures from ${src#"$PWD"/} into ${out#"$PWD"/}"
}
