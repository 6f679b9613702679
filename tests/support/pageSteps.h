#pragma once

#include "support/testServer.h"

#include <functional>
#include <string>

class GlobalController;
class ViewHarness;

// Steps on the real page stack that page tests share: a confirmation answered as a person
// would, the request a press sent, a page title waited for.
class PageSteps
{
public:
    // `global` is read at each step (it is made when the test signs in).
    PageSteps(ViewHarness &view, TestServer &server, GlobalController *const &global)
        : m_view(view)
        , m_server(server)
        , m_global(global)
    {}

    // How a person answers the confirmation dialog.
    enum class Reply { confirm, cancel, escape };
    // Answers the shared confirmation dialog (checking its "You won't be able to revert
    // this!"); its question's action, or "no question" when none showed.
    std::string answer(Reply reply);
    std::string confirm(bool yes = true) { return answer(yes ? Reply::confirm : Reply::cancel); }
    // Waits for a request to `command`, then for the busy flag to drop; the last such
    // request (empty when none came).
    RecordedRequest sent(const std::string &command);
    // Forgets the requests so far, runs `press` and gives the body of the first request to
    // `command` after it; "<nothing sent>", or the other command in brackets, else.
    std::string bodySentBy(const std::string &command, const std::function<void()> &press);
    // True once the page title reads `title`; else a failure naming what shows.
    bool titleShown(const std::string &title);

private:
    ViewHarness &m_view;
    TestServer &m_server;
    GlobalController *const &m_global;
};
