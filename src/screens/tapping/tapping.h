#pragma once

namespace drovik {

struct Stage;

// The wallet and everything that raises gold per tap. It follows the shell, and comes before every
// feature that earns or spends.
void BuildTapping(Stage& stage);

// Hands the fever the figures of Drovik and his workers, once they all stand in the street.
void GatherFeverFigures(Stage& stage);

}  // namespace drovik
