// Mist that rolls along the bottom of the picture, thicker in slow drifting patches. It is laid over the picture,
// and never rises above _Height times the largest swell (1.37): the pass that draws it covers no more.
uniform vec4 _Fog_Color;
uniform float _Height, _Speed;

void main() {
    float drift = _Time * _Speed;
    float swell = 1.0 + 0.25 * sin(uv.x * 6.0 + drift) + 0.12 * sin(uv.x * 15.0 - drift * 1.7);
    float thickness = 1.0 - smoothstep(0.0, _Height * swell, uv.y);
    float patches = 0.7 + 0.3 * sin(uv.x * 9.0 - drift * 0.8 + 1.5 * sin(uv.y * 8.0 + drift));
    pixel = vec4(_Fog_Color.rgb, 1.0) * (thickness * patches * _Fog_Color.a);
}
