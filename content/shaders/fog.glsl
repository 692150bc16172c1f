// Mist that rolls along the bottom of the picture, thicker in slow drifting patches. It is laid over the picture,
// and never rises above _Height times the largest swell (1.37): the pass that draws it covers no more, unless the
// room also darkens its corners with _Vignette (its colour, and how far it covers a corner), from _Vignette_Start
// (0 at the centre, 1 at a corner): then the pass covers the whole screen, and leaves at once where neither is seen.
uniform vec4 _Fog_Color, _Vignette;
uniform float _Height, _Speed, _Vignette_Start;

void main() {
    float edge = smoothstep(_Vignette_Start, 1.0, length(uv - 0.5) * 1.4142) * _Vignette.a;
    vec4 mist = vec4(0.0);
    if (uv.y < _Height * 1.37) {
        float drift = _Time * _Speed;
        float swell = 1.0 + 0.25 * sin(uv.x * 6.0 + drift) + 0.12 * sin(uv.x * 15.0 - drift * 1.7);
        float thickness = 1.0 - smoothstep(0.0, _Height * swell, uv.y);
        float patches = 0.7 + 0.3 * sin(uv.x * 9.0 - drift * 0.8 + 1.5 * sin(uv.y * 8.0 + drift));
        mist = vec4(_Fog_Color.rgb, 1.0) * (thickness * patches * _Fog_Color.a);
    } else if (edge <= 0.0) {
        discard;
    }
    pixel = vec4(_Vignette.rgb, 1.0) * edge + mist * (1.0 - edge);
}
