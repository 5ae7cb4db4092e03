#pragma once
// A real SMTP server for the mail tests: tests/support/smtp_test_server.py
// under the system Python (which sees Debian's aiosmtpd), on 127.0.0.1 and a
// free port, its files in the running test's folder. Stopped and waited for
// when the object goes.
#include "tests/support/NoSecretService.h"
#include "tests/support/TestEnv.h"

#include <wx/base64.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>


class SmtpTestServer
{
public:
    struct Login
    {
        std::string mechanism, user;
        bool accepted = false;
    };
    struct Mail
    {
        std::string from;
        std::vector<std::string> recipients;
        std::string data;
    };

    // Extra arguments: "--refuse-login", "--refuse-data", "554 ...".
    explicit SmtpTestServer(std::vector<std::string> extra = {})
    {
        // A folder of its own: a second server of the same test must not
        // find the first one's port file.
        static int servers = 0;
        const wxString folder = testenv::NewFolder(wxString::Format("smtp%d", ++servers));
        m_portFile = folder + "/port";
        m_log = folder + "/events";
        std::vector<std::string> args = {"/usr/bin/python3", MOX_SOURCE_DIR "/tests/support/smtp_test_server.py",
                                         "--port-file", m_portFile.ToStdString(), "--log", m_log.ToStdString()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
        // Its warnings go to a file of the test, not into the test's output.
        const std::string errors = (folder + "/stderr").ToStdString();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        m_stdin = fds[1];
        // The server writes its port once it listens.
        for (int i = 0; i < 3000 && m_pid > 0 && !wxFileName::FileExists(m_portFile); ++i)
            wxMilliSleep(10);
        const std::string port = testenv::ReadFile(m_portFile);
        m_port = port.empty() ? 0 : std::stoi(port);
    }
    ~SmtpTestServer()
    {
        if (m_stdin >= 0)
            close(m_stdin);
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int Port() const { return m_port; }

    std::vector<Login> Logins() const
    {
        std::vector<Login> logins;
        for (const auto& fields : Events())
            if (fields.size() == 4 && fields[0] == "login")
                logins.push_back({fields[1], fields[2], fields[3] == "1"});
        return logins;
    }
    // Checks the logins after one more send: one more, of the mechanism,
    // by "u1" and accepted; none more for an empty mechanism. count is the
    // number of logins seen so far.
    void ExpectLoginAfterSend(const std::string& mechanism, size_t& count) const
    {
        const std::vector<Login> recorded = Logins();
        if (mechanism.empty()) {
            EXPECT_EQ(recorded.size(), count) << "no login without a method";
            return;
        }
        ASSERT_EQ(recorded.size(), ++count);
        EXPECT_EQ(recorded.back().mechanism, mechanism);
        EXPECT_EQ(recorded.back().user, "u1");
        EXPECT_TRUE(recorded.back().accepted);
    }
    std::vector<Mail> Mails() const
    {
        std::vector<Mail> mails;
        for (const auto& fields : Events()) {
            if (fields.size() != 4 || fields[0] != "message")
                continue;
            Mail mail;
            mail.from = fields[1];
            wxStringTokenizer rcpt(fields[2], ",");
            while (rcpt.HasMoreTokens())
                mail.recipients.push_back(rcpt.GetNextToken().ToStdString());
            const wxMemoryBuffer data = wxBase64Decode(fields[3]);
            mail.data.assign(static_cast<const char*>(data.GetData()), data.GetDataLen());
            mails.push_back(mail);
        }
        return mails;
    }

private:
    std::vector<std::vector<std::string>> Events() const
    {
        std::vector<std::vector<std::string>> events;
        const std::string text = testenv::ReadFile(m_log);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::vector<std::string> fields;
            const std::string line = text.substr(start, end - start);
            size_t f = 0;
            for (;;) {
                const size_t tab = line.find('\t', f);
                fields.push_back(line.substr(f, tab == std::string::npos ? std::string::npos : tab - f));
                if (tab == std::string::npos)
                    break;
                f = tab + 1;
            }
            events.push_back(fields);
            start = end + 1;
        }
        return events;
    }

    wxString m_portFile, m_log;
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_port = 0;
};
