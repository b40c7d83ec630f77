/*
 * Sends real HTTP and HTTPS requests to servers on the loopback address and checks what arrives on
 * both sides. A Fetcher behaviour awaits a request in a routine and stores the result, while
 * StepUntilDone keeps the world stepping, since results are delivered in frames. HttpFixture
 * supplies a server, a world and a fetcher for most tests. The cases cover bodies and encoding,
 * HTTP errors against network errors, time-outs, size limits, pictures, header checks and redirect
 * protocols.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "common/LoopbackServer.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Url.h"
#include "platform/settings/SettingsTable.h"

using namespace platform;
using testing_support::LoopbackServer;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

// Awaits one request the way game code does and notes where and when it resumed.
class Fetcher : public Behaviour<Fetcher> {
public:
    HttpResult result;
    bool finished = false;
    // Compared with the test's own thread to show that the routine resumes on the main thread.
    std::thread::id resumedOn;
    uint64_t resumedFrame = 0;

    // The request is taken by value so that the coroutine frame holds it; callers pass temporaries
    // that are gone after the first suspension.
    Routine Fetch(HttpRequest request) {
        // Awaiting also sends the request: callers hand it over without calling Send.
        co_await request;
        result = request.result();
        resumedOn = std::this_thread::get_id();
        resumedFrame = world().clock().frameCount();
        // Set last, so whoever sees finished also finds the other fields filled in.
        finished = true;
    }
};

// Steps frames until the fetcher is done; frames keep coming while the request is out.
int StepUntilDone(TestWorld& tw, const Fetcher& f, int maxFrames = 2000) {
    int frames = 0;
    // The cap keeps a request that never ends from hanging the test; callers then find finished
    // still false.
    while (!f.finished && frames < maxFrames) {
        tw.Step();
        ++frames;
        // World steps take almost no real time, so without this pause the frame cap could run out
        // before the network answers.
        if (!f.finished) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
}

struct HttpFixture : ::testing::Test {
    // Declared before the world so that it is destroyed after it, and is still there while the
    // world shuts down.
    LoopbackServer server;
    TestWorld tw;
    Fetcher& fetcher = tw.Create("net").AddComponent<Fetcher>();
};

TEST_F(HttpFixture, PostWithJsonBodyAndCustomHeaderArrivesWhole) {
    server.server().Post("/api/user.jsp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":"0"})", "application/json");
    });
    // Non-ASCII letters and an ampersand show that the body travels byte for byte, with no form
    // encoding.
    const std::string json = R"({"clientTime":1500,"player_id":"abc","note":"ünïcode & more"})";
    HttpRequest req = HttpRequest::Post(server.baseUrl() + "/api/user.jsp", json, "application/json");
    req.SetHeader("access-key", "0000-test-key").SetHeader("Accept", "text/json").SetTimeout(5);
    fetcher.StartRoutine(fetcher.Fetch(req));
    StepUntilDone(tw, fetcher);

    ASSERT_TRUE(fetcher.finished);
    EXPECT_TRUE(fetcher.result.ok()) << fetcher.result.error;
    EXPECT_EQ(fetcher.result.status, 200);
    EXPECT_EQ(fetcher.result.body, R"({"code":"0"})");
    auto got = server.received();
    // Asserted rather than expected, because the lines below index the first entry.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, json);
    EXPECT_EQ(got[0].headers.find("access-key")->second, "0000-test-key");
    EXPECT_EQ(got[0].headers.find("Content-Type")->second, "application/json");
}

TEST_F(HttpFixture, ChunkedPutUploadsTheWholeBody) {
    server.server().Put("/up", [](const httplib::Request& req, httplib::Response& res) {
        // Echoes the request's transfer encoding, so the answer body tells how the upload was
        // sent.
        res.set_content(req.get_header_value("Transfer-Encoding"), "text/plain");
    });
    std::string big(100000, 'x');
    HttpRequest req = HttpRequest::Put(server.baseUrl() + "/up", big, "application/json");
    // Without this the handler would not echo "chunked".
    req.SetChunked(true);
    fetcher.StartRoutine(fetcher.Fetch(req));
    StepUntilDone(tw, fetcher);
    ASSERT_TRUE(fetcher.result.ok()) << fetcher.result.error;
    EXPECT_EQ(fetcher.result.body, "chunked");
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body, big);
}

TEST_F(HttpFixture, GetQueryValuesArrivePercentEncodedAndDecodeBack) {
    server.server().Get("/api/remote_config.jsp", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("player_id") + "|" + req.get_param_value("environment"),
                        "text/plain");
    });
    // Holds characters with a meaning of their own in a URL. Left raw, the & would start a second
    // environment parameter and the # would cut off the rest.
    const std::string hostile = "abc&environment=DEV#x y/+?";
    const std::string url = Url::WithQuery(server.baseUrl() + "/api/remote_config.jsp",
                                           {{"player_id", hostile}, {"environment", "RELEASED"}});
    fetcher.StartRoutine(fetcher.Fetch(HttpRequest::Get(url)));
    StepUntilDone(tw, fetcher);

    ASSERT_TRUE(fetcher.result.ok()) << fetcher.result.error;
    // The server decodes the value to the original text, and the injected environment=DEV has not
    // replaced RELEASED.
    EXPECT_EQ(fetcher.result.body, hostile + "|RELEASED");
    // On the wire a space becomes %20 and a plus becomes %2B, as a bare + in a query would be read
    // back as a space.
    EXPECT_EQ(server.received()[0].target,
              "/api/remote_config.jsp?player_id=abc%26environment%3DDEV%23x%20y%2F%2B%3F&environment=RELEASED");
}

TEST_F(HttpFixture, HttpErrorKeepsStatusBodyAndUrl) {
    server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such page", "text/plain");
    });
    const std::string url = server.baseUrl() + "/missing";
    fetcher.StartRoutine(fetcher.Fetch(HttpRequest::Get(url)));
    StepUntilDone(tw, fetcher);
    const HttpResult& r = fetcher.result;
    // An answer with an error status is still an answer: httpError is set, networkError is not,
    // and status and body stay readable.
    EXPECT_TRUE(r.httpError);
    EXPECT_FALSE(r.networkError);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "no such page");
    EXPECT_NE(r.error.find("404"), std::string::npos) << r.error;
    EXPECT_EQ(r.url, url);
}

TEST_F(HttpFixture, TimeOutIsANetworkErrorOnTheMainThreadWhileFramesGoOn) {
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // The answer takes 1.5 s against a time-out of 0.3 s, so the time-out always comes first.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
    });
    fetcher.StartRoutine(fetcher.Fetch(HttpRequest::Get(server.baseUrl() + "/slow").SetTimeout(0.3)));
    const int frames = StepUntilDone(tw, fetcher);

    ASSERT_TRUE(fetcher.finished);
    EXPECT_TRUE(fetcher.result.networkError);
    EXPECT_FALSE(fetcher.result.httpError);
    // No answer arrived, so there is no status to report.
    EXPECT_EQ(fetcher.result.status, 0);
    EXPECT_FALSE(fetcher.result.error.empty());
    EXPECT_EQ(fetcher.resumedOn, std::this_thread::get_id());
    // A request that blocked the main thread would finish within very few frames; some 0.3 s of
    // waiting with 2 ms pauses leaves room for many.
    EXPECT_GT(frames, 5) << "frames must keep running while the request waits";
}

TEST_F(HttpFixture, RefusedConnectionIsANetworkErrorOnTheMainThread) {
    // Nothing should answer on this port, so the failure comes from connecting, not from the 5 s
    // time-out.
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x";
    fetcher.StartRoutine(fetcher.Fetch(HttpRequest::Get(url).SetTimeout(5)));
    StepUntilDone(tw, fetcher);
    ASSERT_TRUE(fetcher.finished);
    EXPECT_TRUE(fetcher.result.networkError);
    // The address is reported even though no server was reached.
    EXPECT_EQ(fetcher.result.url, url);
    EXPECT_EQ(fetcher.resumedOn, std::this_thread::get_id());
}

TEST_F(HttpFixture, ResultIsDeliveredAtAFrameStartNotInsideSend) {
    server.server().Get("/now", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    HttpRequest req = HttpRequest::Get(server.baseUrl() + "/now");
    req.Send();
    // Gives the exchange time to finish in the background, so that done() below is false for want
    // of a frame and not of an answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(req.sent());
    EXPECT_FALSE(req.done()) << "results only land in a frame";
    tw.Step();
    EXPECT_TRUE(req.done());
    // One step is enough to deliver an answer that is already waiting.
    EXPECT_EQ(req.result().body, "ok");
}

TEST_F(HttpFixture, PictureDownloadKeepsTheBytesOnlyForPictures) {
    // The length is given explicitly because the data contains zero bytes; built from the literal
    // alone, the string would end at the first of them.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Captures png by reference, so the string must stay alive until the request is done.
    server.server().Get("/icon.png", [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    server.server().Get("/notpng", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>", "text/html"); });

    HttpRequest icon = HttpRequest::GetPicture(server.baseUrl() + "/icon.png").Send();
    HttpRequest page = HttpRequest::GetPicture(server.baseUrl() + "/notpng").Send();
    // Both requests are out at once and share the same steps.
    for (int i = 0; i < 500 && !(icon.done() && page.done()); ++i) {
        tw.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asserted because the next lines look inside the optional.
    ASSERT_TRUE(icon.result().picture.has_value());
    EXPECT_EQ(icon.result().picture->bytes.size(), png.size());
    EXPECT_EQ(icon.result().picture->contentType, "image/png");
    EXPECT_TRUE(page.result().ok());
    // A page that is no picture is still a successful exchange; just the picture is left empty.
    EXPECT_FALSE(page.result().picture.has_value());
}

TEST(HttpRequestTest, HeadersWithLineBreaksAreRefused) {
    TestWorld tw;
    HttpRequest req = HttpRequest::Get("http://127.0.0.1/");
    // A line break in a value or a name could start a header of its own, so such a header is
    // dropped whole. The calls still chain, and the good one after them is kept.
    req.SetHeader("access-key", "k\r\nX-Evil: 1").SetHeader("Bad\nName", "v").SetHeader("ok", "fine");
    ASSERT_EQ(req.state()->headers.size(), 1u);
    EXPECT_EQ(req.state()->headers[0].first, "ok");
    // One log entry for the bad value and one for the bad name.
    EXPECT_EQ(tw.LogCount("refused"), 2);
}

TEST(HttpRequestTest, OnlyHttpAndHttpsAreSpoken) {
    TestWorld tw;
    Fetcher& f = tw.Create("net").AddComponent<Fetcher>();
    // A file address must fail like a network error and must not return the file's content.
    f.StartRoutine(f.Fetch(HttpRequest::Get("file:///etc/passwd")));
    StepUntilDone(tw, f);
    EXPECT_TRUE(f.result.networkError);
    EXPECT_TRUE(f.result.body.empty());
}

TEST(HttpsTest, AnUntrustedCertificateIsANetworkError) {
    TempFolder folder;
    const std::string key = (folder.path() / "key.pem").string();
    const std::string cert = (folder.path() / "cert.pem").string();
    // Makes a self-signed certificate, valid for a day, with a key that needs no passphrase. No
    // known authority vouches for it, which is what the client has to notice.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                             key + " -out " + cert + " >/dev/null 2>&1";
    // A machine without a working openssl command skips the test instead of failing it.
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a test certificate";

    httplib::SSLServer tls(cert.c_str(), key.c_str());
    tls.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    // Binding comes before the thread starts, so the port is known and a connection can be made to
    // it.
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::yield();

    TestWorld tw;
    Fetcher& f = tw.Create("net").AddComponent<Fetcher>();
    f.StartRoutine(f.Fetch(HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/").SetTimeout(5)));
    StepUntilDone(tw, f);
    // The server is stopped and joined before the assertions: a failing ASSERT returns early, and
    // destroying a thread that is still joinable ends the whole program.
    tls.stop();
    serving.join();
    ASSERT_TRUE(f.finished);
    EXPECT_TRUE(f.result.networkError);
    EXPECT_TRUE(f.result.body.empty());
    // The error has to name the certificate, so that a refused connection or a time-out cannot
    // pass for this case.
    EXPECT_NE(f.result.error.find("certificate"), std::string::npos) << f.result.error;
}

}  // namespace

namespace {

// The client's limits from a settings file of the test's own.
void UseLimits(TestWorld& tw, const TempFolder& dir, const std::string& json) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // settings table is pointed at it.
    std::ofstream(dir.File("settings.json")) << json;
    tw->Module<SettingsTable>().SetSources({dir.File("settings.json"), "", false});
}

}  // namespace

TEST_F(HttpFixture, AnAnswerLargerThanTheSettingIsANetworkError) {
    TempFolder dir;
    UseLimits(tw, dir, R"({"http_max_answer_bytes": 1000})");
    server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        // This size is known up front and goes out as a Content-Length, so the client could refuse
        // it from the header.
        res.set_content(std::string(200000, 'x'), "application/octet-stream");
    });
    server.server().Get("/streamed", [](const httplib::Request&, httplib::Response& res) {
        // Sent in chunks with no total announced: 50 parts of 4096 bytes are 204,800, and the
        // limit can only be noticed by counting what arrives.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string part(4096, 'y');
            for (int i = 0; i < 50; ++i) sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    server.server().Get("/small", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(900, 'z'), "text/plain");
    });
    for (const char* path : {"/big", "/streamed"}) {
        // A new fetcher for each path, because finished and result keep their values from an
        // earlier fetch.
        Fetcher& f = tw.Create("net").AddComponent<Fetcher>();
        f.StartRoutine(f.Fetch(HttpRequest::Get(server.baseUrl() + path)));
        StepUntilDone(tw, f);
        ASSERT_TRUE(f.finished) << path;
        EXPECT_TRUE(f.result.networkError) << path;
        EXPECT_NE(f.result.error.find("larger than 1000 bytes"), std::string::npos) << path << ": " << f.result.error;
        // The part received before the limit was hit is not handed on.
        EXPECT_TRUE(f.result.body.empty()) << path;
    }
    // 900 bytes fit within the 1000, and the earlier failures must not disturb this later request.
    fetcher.StartRoutine(fetcher.Fetch(HttpRequest::Get(server.baseUrl() + "/small")));
    StepUntilDone(tw, fetcher);
    EXPECT_TRUE(fetcher.result.ok()) << fetcher.result.error;
    EXPECT_EQ(fetcher.result.body.size(), 900u);
}

TEST_F(HttpFixture, ARequestWithoutATimeOutGetsTheDefaultOne) {
    TempFolder dir;
    // The request below sets no time-out, so 0.3 s from the settings has to apply.
    UseLimits(tw, dir, R"({"http_timeout_seconds": 0.3})");
    server.server().Get("/stuck", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        res.set_content("late", "text/plain");
    });
    const auto start = std::chrono::steady_clock::now();
    fetcher.StartRoutine(fetcher.Fetch(HttpRequest::Get(server.baseUrl() + "/stuck")));
    StepUntilDone(tw, fetcher);
    ASSERT_TRUE(fetcher.finished);
    EXPECT_TRUE(fetcher.result.networkError);
    // The bound lies below the server's 3 s, so waiting for the late answer cannot pass, yet far
    // above 0.3 s to allow for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
}

TEST(HttpRequestTest, AnHttpsExchangeIsNeverRedirectedToHttp) {
    EXPECT_STREQ(HttpClient::RedirectProtocols("https://server.vexora.invalid/api"), "https");
    // The scheme is matched without regard to case; a case-sensitive check would let this address
    // fall into the plain http rule.
    EXPECT_STREQ(HttpClient::RedirectProtocols("HTTPS://server.vexora.invalid/api"), "https");
    // An exchange that starts on http may move to https or stay on http.
    EXPECT_STREQ(HttpClient::RedirectProtocols("http://127.0.0.1:80/"), "http,https");
}
