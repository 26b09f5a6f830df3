/*
 * Ties a linked program to the locations of its uniforms, which are looked up once, at
 * construction. Callers pick a variant by its Switches and then set values through the Uniform
 * members while that program is in use.
 */
#pragma once

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <compare>

#include "platform/core/Math.h"

namespace platform {

/// One variant of the shaders, and where its uniforms are. Setting one that it lacks does nothing.
class Shader {
public:
    /// The shadow map's texture unit; the picture has the first.
    static constexpr int kShadowUnit = 1;

    struct Switches {
        bool textured = false;
        bool skinned = false;
        bool lit = false;
        bool cutout = false;
        bool emissive = false;
        bool blended = false;
        // 0 leaves shadows out, 1 reads the map once per pixel, and any higher number reads it
        // twice.
        int shadowTaps = 0;

        // Gives Switches an order, field by field as declared, so that they can key a sorted map.
        // A new field takes part without further code.
        auto operator<=>(const Switches&) const = default;
    };

    struct Uniform {
        // OpenGL gives -1 for a name that the linked program does not use.
        GLint location;

        void Set(float value) const { glUniform1f(location, value); }
        void Set(Vec2 value) const { glUniform2fv(location, 1, glm::value_ptr(value)); }
        void Set(Vec3 value) const { glUniform3fv(location, 1, glm::value_ptr(value)); }
        void Set(Vec4 value) const { glUniform4fv(location, 1, glm::value_ptr(value)); }
        void Set(const Mat4& value) const {
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
        }
    };

    /// Throws StartupError if the context cannot run it.
    explicit Shader(const Switches& switches);
    ~Shader();
    // A copy would delete the same program a second time.
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Must stay ahead of the uniforms: members are initialised in the order of declaration, and
    // Find reads this one.
    const GLuint program;
    const Uniform toClip = Find("toClip");
    const Uniform toShadow = Find("toShadow");
    const Uniform bones = Find("bones");
    const Uniform towardsSun = Find("towardsSun");
    const Uniform towardsSky = Find("towardsSky");
    const Uniform sunLight = Find("sunLight");
    const Uniform sideLight = Find("sideLight");
    const Uniform skyGain = Find("skyGain");
    const Uniform uvOffset = Find("uvOffset");
    const Uniform hazeRamp = Find("hazeRamp");
    const Uniform shadowTexel = Find("shadowTexel");
    const Uniform haze = Find("haze");
    const Uniform emission = Find("emission");
    const Uniform coverage = Find("coverage");

private:
    Uniform Find(const char* name) const { return {glGetUniformLocation(program, name)}; }
};

}  // namespace platform
