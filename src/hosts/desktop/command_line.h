#pragma once

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "hosts/desktop/desktop_device.h"

namespace drovik {

// The body of a main(): reads the options into `app`, then calls `run`. Whatever goes wrong becomes
// one line, and the exit status 2 for a wrong option or 1 for anything else.
int RunProgram(CLI::App& app, int argc, char** argv, const auto& run) {
  app.set_version_flag("--version", app.get_name() + " " + AppVersion());
  try {
    app.parse(argc, argv);
    run();
    return 0;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    std::cerr << app.get_name() << ": " << error.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace drovik
