#pragma once

// While one of these lives, what the image libraries say on this thread goes
// nowhere: Qt's image readers (its messages), libtiff (its handlers). Their
// failures still reach the caller through the reader's error; the lines they
// would print mean nothing to a user and would flood standard error. Other
// threads' messages pass unchanged.
class QuietImageLibraries
{
public:
    QuietImageLibraries();
    ~QuietImageLibraries();
    QuietImageLibraries(const QuietImageLibraries&) = delete;
    QuietImageLibraries& operator=(const QuietImageLibraries&) = delete;
};
