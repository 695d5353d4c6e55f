#pragma once

// Registers the tags and layers that the game's code compares against, so that every scene
// and template can use them without defining them: the tags "Player", "Train" and "Enemy",
// and the layers "Train" (8) and "Interactable Object" (9). Scene files may define others.
// Safe to call more than once.
void RegisterSceneNames();
