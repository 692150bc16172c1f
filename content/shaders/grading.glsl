// Applies the post-processing settings to the camera's picture.
uniform vec4 _Tint, _Vignette;
uniform vec4 _Grade;  // saturation, contrast, brightness, the start of the vignette

void main() {
    vec3 color = texture(_MainTex, uv).rgb * _Tint.rgb;
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Grade.x);
    color = (color - 0.5) * _Grade.y + 0.5 + _Grade.z;
    float edge = smoothstep(_Grade.w, 1.0, length(uv - 0.5) * 1.4142);
    pixel = vec4(mix(color, _Vignette.rgb, edge * _Vignette.a), 1.0);
}
