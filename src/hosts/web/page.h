#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the game asks of the page. Each group is served by the module of its name in page/ports/.
// A text goes out as the address of a view and comes back through the address of a string.

#define PAGE_IMPORT(port, name) [[clang::import_module(port), clang::import_name(name)]]
#define PAGE_EXPORT(name) extern "C" [[clang::export_name(name)]]

namespace drovik::page {

using Text = const std::string_view&;

PAGE_IMPORT("assets", "readText") bool ReadText(Text path, std::string& text);
PAGE_IMPORT("settings", "next") bool NextSetting(std::string& key, std::string& value);
PAGE_IMPORT("analytics", "log") void LogEvent(Text name, Text parameter, double value);

// Zero when there is no such picture.
PAGE_IMPORT("display", "findSprite") int FindSprite(Text name, float& width, float& height);
PAGE_IMPORT("display", "setLanguage") void SetLanguage(Text code);
PAGE_IMPORT("display", "glyphAdvance") float GlyphAdvance(char32_t code);
PAGE_IMPORT("display", "show") void Show(const float* frame, std::size_t count);

PAGE_IMPORT("audio", "has") bool HasClip(Text clip);
PAGE_IMPORT("audio", "play") int Play(Text clip, float volume, float pitch, bool loop);
PAGE_IMPORT("audio", "stop") void Stop(int voice);
PAGE_IMPORT("audio", "setVolume") void SetVolume(int voice, float volume);
PAGE_IMPORT("audio", "setPaused") void SetPaused(int voice, bool paused);
PAGE_IMPORT("audio", "isPlaying") bool IsPlaying(int voice);

// A store is a StoreId, a type an index of StoredValue, and a notice a StorageNotice or -1.
PAGE_IMPORT("storage", "notice") int LoadNotice();
PAGE_IMPORT("storage", "next")
bool NextEntry(int& store, std::string& key, int& type, double& number, std::string& text);
PAGE_IMPORT("storage", "put")
void PutEntry(int store, Text key, int type, double number, Text text);
PAGE_IMPORT("storage", "remove") void RemoveEntry(int store, Text key);
PAGE_IMPORT("storage", "commit") bool CommitEntries();

// A record is a text that the games service keeps. One that was never written reads as empty.
PAGE_IMPORT("records", "read") bool ReadRecord(Text name, std::string& text);
PAGE_IMPORT("records", "write") bool WriteRecord(Text name, Text text);

enum class Answer : std::uint8_t { Awaited, Failed, Arrived };
PAGE_IMPORT("web", "get") int StartRequest(Text url);
PAGE_IMPORT("web", "take") Answer TakeAnswer(int request, std::string& body);
PAGE_IMPORT("web", "isReachable") bool IsReachable();

PAGE_IMPORT("device", "describe")
void DescribeDevice(std::string& model, std::string& operating_system, std::string& locale);
// Both clocks count seconds since 1970, universal time.
PAGE_IMPORT("device", "now") double Now();
PAGE_IMPORT("device", "unbiasedNow") double UnbiasedNow();
PAGE_IMPORT("device", "zoneOffset") double ZoneOffset(double at);
PAGE_IMPORT("device", "randomSeed") std::uint64_t RandomSeed();
PAGE_IMPORT("device", "openLink") bool OpenLink(Text url);
PAGE_IMPORT("device", "keepScreenAwake") void KeepScreenAwake();
PAGE_IMPORT("device", "log") void Log(Text line);

}  // namespace drovik::page
