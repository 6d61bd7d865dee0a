#pragma once

namespace drovik {

class Artifact;
class Object;
struct Stage;

// Two hidden windows that show what adds to gold per tap. Artifact is on its window.
Artifact& BuildArtifactBoard(Stage& stage);
Object& BuildCompanyBoard(Stage& stage);

}  // namespace drovik
