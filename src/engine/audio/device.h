#pragma once
/// The sound device, inside the audio module only.
namespace engine::audio_detail {

/// Opens the device on first call; false when none could be opened (said once, as information).
bool DeviceOpen();
/// The sounds' 3D positions are given relative to the listener; this picks the roll-off per source.
bool SourceDistanceModels();

} // namespace engine::audio_detail
