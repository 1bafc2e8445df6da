/*{
  "m_keywords": ["GLOSS_PAINT", "METALLIC_PAINT", "CARBON_FIBRE"],
  "m_properties": {
    "_PaintDiffuseColorF0": "#FFFFFF", "_PaintDiffuseColorF90": "#B4B4BE", "_PaintDiffuseFresnelPower": 3,
    "_PaintSpecColorF0": "#606060", "_PaintSpecColorF90": "#FFFFFF", "_PaintSpecFresnelPower": 3,
    "_PaintRoughness": 0.4, "_IsFlipPaint": 0,
    "_ClearCoatSpecColor": "#FFFFFF", "_ClearCoatRoughness": 0.18,
    "_StripeColor": "#FFFFFF", "_Stripe": [0, 0]
  }
}*/
// Paint under a clear coat. F0 is a colour seen face on and F90 edge on; the vertex colour is the livery.
#include "Car.glsl"

uniform vec3 _PaintDiffuseColorF0, _PaintDiffuseColorF90, _PaintSpecColorF0, _PaintSpecColorF90, _ClearCoatSpecColor;
uniform float _PaintDiffuseFresnelPower, _PaintSpecFresnelPower, _PaintRoughness, _ClearCoatRoughness, _IsFlipPaint;
uniform vec3 _StripeColor;
uniform vec2 _Stripe;  // a decal along the car, between these distances from its middle

#ifdef FRAGMENT
void main() {
    vec3 world = v_world.xyz;
    vec3 normal = normalize(v_normal);
    float grazing = Grazing(world, normal);
    // Flip paint turns to its second colour long before the edge.
    float turn = pow(grazing, mix(_PaintDiffuseFresnelPower, 0.7, _IsFlipPaint));
    vec3 albedo = mix(_PaintDiffuseColorF0, _PaintDiffuseColorF90, turn) * v_color.rgb;
    if (abs(v_local.x) > _Stripe.x && abs(v_local.x) < _Stripe.y) albedo = _StripeColor;
    vec3 shine = _ClearCoatSpecColor * (Reflection(world, normal, _ClearCoatRoughness) * (0.05 + 0.4 * pow(grazing, 4.0)) +
                                        SunGlint(world, normal, _ClearCoatRoughness) * 0.45);
    float metalness = 0.0;
#if defined(METALLIC_PAINT)
    metalness = 0.6;
    vec3 tint = mix(_PaintSpecColorF0, _PaintSpecColorF90, pow(grazing, _PaintSpecFresnelPower));
    shine += tint * (Reflection(world, normal, _PaintRoughness) + SunGlint(world, normal, _PaintRoughness)) * v_color.rgb;
    albedo *= 1.0 - metalness * 0.5;
#elif defined(CARBON_FIBRE)
    vec3 cell = floor(v_local * 40.0);
    albedo *= 0.2 + 0.12 * mod(cell.x + cell.y + cell.z, 2.0);
#endif
    Finish(Surface(world, normal, v_color.rgb, albedo, _PaintRoughness, metalness), shine);
}
#endif
