#pragma once

namespace drovik {

class Analytics;
class Assets;
class Audio;
class Device;
class Display;
class GamesService;
class Settings;
class Storage;
class Web;

// Everything that a host lends to the engine. All of it outlives the engine.
struct Ports {
  Display& display;
  Assets& assets;
  Audio& audio;
  Storage& storage;
  Web& web;
  Device& device;
  GamesService& games;
  Analytics& analytics;
  const Settings& settings;
};

}  // namespace drovik
