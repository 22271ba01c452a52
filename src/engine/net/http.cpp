/*
 * Runs HTTP requests on a worker thread and hands the answers back on the main thread. Send wraps
 * a request in a Transfer and queues it in incoming_; the worker's Run loop starts it, drives it
 * through curl and moves it to finished_. A hook in the frame's input phase then calls Deliver,
 * which runs the callback if the owner still lives. The mutex guards the two queues and stop_,
 * while pending_ and hook_ have no lock, so Send and Pending belong on the main thread.
 */
#include "engine/net/http.h"

#include "engine/core/owner.h"
#include "engine/scene/world.h"

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

/// Answers are handed out before anything else of the frame runs.
constexpr int kDeliverOrder = -1000;
constexpr long kFirstErrorStatus = 400;

using Callback = Http::Callback;

// Curl keeps raw pointers to the request body, the error buffer and the header list, so a Transfer
// must stay at one address until its easy handle is cleaned up.
struct Transfer {
    HttpRequest request;
    Callback done;
    SlotId owner;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

// Called on the worker, possibly many times for one body. Returning fewer bytes than were offered
// would make curl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->response.body.append(data, size * count);
    return size * count;
}

/// One worker drives every transfer through curl's multi interface; finished ones wait for the main thread.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }
    // The wakeup ends a poll that could otherwise last a second. The worker uses multi_ until it
    // is joined, so the cleanup has to come after. Callbacks not yet delivered are dropped.
    ~Client() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Submit(std::unique_ptr<Transfer> t) {
        if (!hook_) hook_ = World::Main().AddHook(Phase::Input, kDeliverOrder, [this] { Deliver(); });
        ++pending_;
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(t));
        }
        curl_multi_wakeup(multi_);
    }

    int Pending() const { return pending_; }

    /// Main thread: runs the callbacks of finished transfers whose owner still lives. It runs every frame, so a
    /// frame with nothing arrived allocates nothing.
    void Deliver() {
        if (pending_ == 0) return;
        std::vector<std::unique_ptr<Transfer>> finished;
        {
            std::lock_guard lock(mutex_);
            // Swapping lets the callbacks run without the lock; one that calls Send would
            // otherwise deadlock on mutex_.
            finished.swap(finished_);
        }
        for (auto& t : finished) {
            // Counted off before the callback and also for a dead owner, so Pending covers a
            // request from Submit until its delivery turn.
            --pending_;
            if (t->done && detail::IsLive(t->owner)) Guarded("an HTTP answer", [&] { t->done(t->response); });
        }
    }

private:
    void Start(std::unique_ptr<Transfer> t) {
        CURL* e = curl_easy_init();
        t->easy = e;
        const HttpRequest& r = t->request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Addresses come from remote configuration too: nothing but the web, and redirects never to plain files.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        long timeout = static_cast<long>(r.timeoutSeconds * 1000.0f);
        // Curl reads 0 as no time limit, so zero, negative or sub-millisecond values become 1 ms;
        // 2.5 seconds gives 2500.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout > 0 ? timeout : 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (r.method == "POST") {
            // Curl does not copy the body but reads it from the Transfer. The explicit size lets
            // it contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        } else if (r.method != "GET") {
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            if (!r.body.empty()) {
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            }
        }
        for (const std::string& h : r.headers)
            t->headers = curl_slist_append(t->headers, h.c_str());
        if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_multi_add_handle(multi_, e);
        inFlight_.push_back(t.release()); // owned here until it finishes
    }

    void Finish(CURL* e, CURLcode code) {
        Transfer* raw = nullptr;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, &raw);
        std::unique_ptr<Transfer> t(raw);
        std::erase(inFlight_, raw);
        HttpResponse& r = t->response;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &r.status);
        // A transfer that breaks off after its headers is a ConnectionError too, and keeps the
        // status it had received.
        if (code != CURLE_OK || r.status == 0) {
            r.result = HttpResult::ConnectionError;
            r.error = t->error[0] ? t->error : curl_easy_strerror(code);
            r.status = code == CURLE_OK ? 0 : r.status;
        } else if (r.status >= kFirstErrorStatus) {
            // The server did answer, so a 404, for example, still carries its body in the
            // response.
            r.result = HttpResult::ProtocolError;
            r.error = "HTTP status " + std::to_string(r.status);
        } else {
            r.result = HttpResult::Success;
        }
        // The header list goes last because the easy handle refers to it until cleanup.
        curl_multi_remove_handle(multi_, e);
        curl_easy_cleanup(e);
        curl_slist_free_all(t->headers);
        t->easy = nullptr;
        t->headers = nullptr;
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(t));
    }

    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> arrived;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                arrived.swap(incoming_);
            }
            for (auto& t : arrived)
                Start(std::move(t));
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            // Finish removes the handle, which invalidates m, so the handle and result are passed
            // by value.
            while (CURLMsg* m = curl_multi_info_read(multi_, &left))
                if (m->msg == CURLMSG_DONE) Finish(m->easy_handle, m->data.result);
            // Returns early on socket activity or a wakeup. A wakeup sent before the poll begins
            // makes it return at once, so a request queued meanwhile does not wait out the second.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Quitting: abandon what is still in flight.
        for (Transfer* t : inFlight_) {
            curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
            curl_slist_free_all(t->headers);
            delete t;
        }
        inFlight_.clear();
    }

    CURLM* multi_ = nullptr;
    std::vector<Transfer*> inFlight_; // worker thread only
    std::mutex mutex_;
    // Vectors, not deques: an empty deque allocates, and these are swapped out on every turn.
    std::vector<std::unique_ptr<Transfer>> incoming_, finished_;
    bool stop_ = false;
    int hook_ = 0;
    int pending_ = 0;
    std::thread thread_;
};

Client& TheClient() {
    static Client client;
    return client;
}

} // namespace

// Keeps only the owner's slot, not a reference, so the owner may be destroyed while the request
// runs; the callback is then skipped.
void Http::Send(const Tracked& owner, HttpRequest request, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    t->owner = owner.Slot();
    TheClient().Submit(std::move(t));
}

void Http::Get(const Tracked& owner, std::string url, Callback done) {
    HttpRequest r;
    r.url = std::move(url);
    Send(owner, std::move(r), std::move(done));
}

void Http::Post(const Tracked& owner, std::string url, std::string body, const std::string& contentType,
                Callback done) {
    HttpRequest r;
    r.url = std::move(url);
    r.method = "POST";
    r.body = std::move(body);
    r.headers.push_back("Content-Type: " + contentType);
    Send(owner, std::move(r), std::move(done));
}

// Meant for single parts of an address, since separators are escaped too: "a b&c" becomes
// "a%20b%26c". If curl returns null the result is empty.
std::string Http::Escape(std::string_view text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

// The first use of the client, even this one, starts the worker thread.
int Http::Pending() { return TheClient().Pending(); }

} // namespace engine
