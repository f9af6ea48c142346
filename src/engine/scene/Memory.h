#pragma once

// Making room ahead of something that wants the memory, such as a full-screen video, and after a scene has gone.
namespace engine {

/// Lets go of the decoded pictures that the last frame did not draw; each is decoded again when it is next drawn.
/// Done when it returns.
void UnloadUnusedAssets();

/// Hands the heap memory that has been freed back to the system.
void ReclaimMemory();

}  // namespace engine
