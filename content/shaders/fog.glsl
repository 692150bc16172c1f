// A full-screen pass: mist that rolls along the bottom of the picture.
uniform vec4 _Fog_Color;
uniform float _Height, _Speed;

void main() {
    float drift = _Time * _Speed;
    float swell = 1.0 + 0.2 * sin(uv.x * 7.0 + drift) + 0.1 * sin(uv.x * 17.0 - drift * 1.7);
    float thickness = 1.0 - smoothstep(0.0, _Height * swell, uv.y);
    pixel = vec4(mix(texture(_MainTex, uv).rgb, _Fog_Color.rgb, thickness * _Fog_Color.a), 1.0);
}
