/*
 * Builds a program from the shared pair of sources by putting a preamble of defines in front of
 * both stages. The constructor compiles, links and points the shadow sampler at its texture unit,
 * and the destructor deletes the program.
 */
#include "platform/render/gl/Shader.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "platform/core/StartupError.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/gl/ShaderSources.h"

namespace platform {
namespace {

std::string Preamble(const Shader::Switches& switches) {
    // GLSL wants the version ahead of everything else, so the sources after the preamble carry
    // none of their own.
    std::string text = "#version 300 es\n";
    const auto define = [&text](const char* name, int value) {
        text += fmt::format("#define {} {}\n", name, value);
    };
    define("MAX_BONES", SkinnedMeshRenderer::kMaxBones);
    define("TEXTURED", switches.textured);
    define("SKINNED", switches.skinned);
    define("LIT", switches.lit);
    define("CUTOUT", switches.cutout);
    define("EMISSIVE", switches.emissive);
    define("BLENDED", switches.blended);
    define("SHADOW_TAPS", switches.shadowTaps);
    return text;
}

/// Returns the compiler's remarks.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    std::array<char, 256> remarks{};
    glGetShaderInfoLog(stage, remarks.size(), nullptr, remarks.data());
    // An attached stage is only marked here, and goes when the program does.
    glDeleteShader(stage);
    return remarks.data();
}

GLuint Link(const Shader::Switches& switches) {
    const GLuint program = glCreateProgram();
    const std::string preamble = Preamble(switches);
    std::string remarks = AttachStage(program, GL_VERTEX_SHADER, preamble + kVertexShader);
    remarks += AttachStage(program, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail as well, so this one check covers all
    // three steps.
    if (linked) return program;

    glDeleteProgram(program);
    throw StartupError{fmt::format(
        "The graphics driver cannot run OpenGL ES 3 shaders: install libgl1-mesa-dri. {}",
        remarks.substr(0, remarks.find('\n')))};
}

}  // namespace

Shader::Shader(const Switches& switches) : program(Link(switches)) {
    glUseProgram(program);
    // This sets the program in use, hence the call before it. The other sampler keeps its default,
    // unit 0.
    glUniform1i(Find("shadowMap").location, kShadowUnit);
}

Shader::~Shader() {
    glDeleteProgram(program);
}

}  // namespace platform
