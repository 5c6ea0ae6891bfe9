#!/bin/bash
# Makes assets/video/tutorial.mp4 from the drawings in assets/art: four captioned steps and a jingle.
# Needs an ffmpeg that reads SVG (Debian's does) and the Quicksand font.
set -euo pipefail
cd "$(dirname "$0")/.."

output=assets/video/tutorial.mp4
width=540 height=960 fps=24
step_seconds=2.5
ink=0x3F3F3F
font=${FONT:-/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf}

# ffmpeg would fall back on another font without a word.
if [[ ! -f $font ]]; then
    echo "$font is missing: install fonts-quicksand, or set FONT." >&2
    exit 1
fi

# Jubo's pose | three icons | title | subtitle
steps=(
    "jubo-map|megaphone map-marker-icon friends|Entrez dans un espace|Choisissez votre partenaire préféré"
    "jubo-ball|quiz duel video|Jouez !|Quiz, duels, basket, foot…"
    "jubo-banana|banana banana-pack banana|Gagnez des bananes|Remplissez votre réserve en jouant"
    "jubo-gift|ticket trophy gift|Remportez des lots|Les cadeaux vous attendent !"
)
seconds=$(awk "BEGIN { print ${#steps[@]} * $step_seconds }")

inputs=() input_count=0 graph=""

# load NAME WIDTH HEIGHT: rasterises a drawing once and repeats it, as the stream [art].
load() {
    inputs+=(-width "$2" -height "$3" -keep_ar 0 -framerate $fps -i "assets/art/$1.svg")
    # The SVG decoder gives premultiplied colours, which would leave dark fringes.
    graph+="[$((input_count++))]format=gbrap,unpremultiply=inplace=1,loop=-1:1[art];"
}

# place NAME SIZE X Y: lays a square drawing over the scene. X and Y may depend on the time t.
place() {
    load "$1" "$2" "$2"
    graph+="[scene][art]overlay=x='$3':y='$4':shortest=1[scene];"
}

# caption TEXT SIZE Y DELAY: a centred line that rises and fades in.
caption() {
    graph+="[scene]drawtext=fontfile='$font':fontcolor=$ink:text='$1':fontsize=$2:x=(w-tw)/2"
    graph+=":y='$3-ascent+30*$(remaining "$4")':alpha='1-$(remaining "$4")'[scene];"
}

# remaining DELAY: an expression that eases from 1 to 0 in the half second after DELAY.
remaining() {
    echo "pow(1-clip((t-$1)/0.5,0,1),3)"
}

scenes=""
for index in "${!steps[@]}"; do
    IFS='|' read -r pose icons title subtitle <<<"${steps[index]}"
    leaving="pow(clip((t-$step_seconds+0.3)/0.25,0,1),2)"
    if ((index == ${#steps[@]} - 1)); then leaving=0; fi

    load jungle $width $((2 * width))
    graph+="[art]crop=$width:$height,trim=duration=${step_seconds}[scene];"
    place "$pose" 400 "(W-w)/2+W*($(remaining 0)-$leaving)" 300
    column=0
    for icon in $icons; do
        place "$icon" 88 "106+120*$column-W*$leaving" "730+240*$(remaining "(0.3+0.15*$column)")"
        column=$((column + 1))
    done
    caption "$((index + 1)) / ${#steps[@]}" 26 140 0
    caption "$title" 42 205 0.05
    caption "$subtitle" 25 255 0.2
    graph+="[scene]null[step$index];"
    scenes+="[step$index]"
done
graph+="${scenes}concat=n=${#steps[@]},format=yuv420p[video];"

# The jingle: each step plucks one major arpeggio, on C, F, G, then the C above.
root="if(lt(t,$step_seconds),0,if(lt(t,2*$step_seconds),5,if(lt(t,3*$step_seconds),7,12)))"
jingle=0 note=0
for semitones in 0 4 7 12; do
    age="max(mod(t,$step_seconds)-0.2*$((note++)),0)"
    jingle+="+0.12*sin(2*PI*261.63*pow(2,($root+$semitones)/12)*$age)*min(100*$age,1)*exp(-3.5*$age)"
done
graph+="aevalsrc='$jingle':duration=${seconds}[audio]"

mkdir -p "$(dirname "$output")"
ffmpeg -v error -y "${inputs[@]}" -filter_complex "$graph" -map '[video]' -map '[audio]' \
    -r $fps -c:v libx264 -profile:v baseline -preset slow -crf 22 -c:a aac -b:a 32k \
    -colorspace smpte170m -color_primaries bt709 -color_trc bt709 -movflags +faststart "$output"
echo "Wrote $output"
