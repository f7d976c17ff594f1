// What a copy of the program that runs beside another one keeps apart
// from it (see single_instance.h): its kept game and the window's place.
#pragma once

#include <QString>

// The kept game's file, when set, instead of the usual one; empty sets the
// usual one back.
void SetKeptGameFileOverride(const QString& path);
QString KeptGameFileOverride();

// False in a copy beside another: the place stored is the other copy's.
void SetWindowPlaceKept(bool kept);
bool WindowPlaceKept();
