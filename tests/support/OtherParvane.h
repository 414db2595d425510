#pragma once
// A second Parvane process holding one file, as the program holds a file while it reads or writes it (see
// other/OtherParvane.cpp). The file is held from the constructor until LetGo or the destructor.

#include <string>
#include <sys/types.h>

class OtherParvane
{
public:
    enum class Mode
    {
        reading, // has read the file and not yet closed it
        writing, // has opened the file to write the bytes, which reach it when it lets go
    };

    // Returns once the other process holds the file, or has failed to (see holding()).
    OtherParvane(Mode mode, const std::string& path, const std::string& bytes = "");
    ~OtherParvane();
    OtherParvane(const OtherParvane&) = delete;
    OtherParvane& operator=(const OtherParvane&) = delete;

    bool holding() const { return m_report == "holding"; }
    // What it said when it took the file: "holding", or the message of its error.
    const std::string& report() const { return m_report; }
    // Lets the file go and waits for the process to end; true when it closed the file without an error.
    bool LetGo();

private:
    std::string ReadLine();

    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    std::string m_report;
};
