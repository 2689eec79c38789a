#pragma once
// The message that a data file held characters the program's character set lacks.

// From now on, a data file read whose UTF-8 text held characters Windows-1252 lacks is named in a
// message, with the first line holding one, once a run.
void InstallLostCharactersMessage();
