/*
 * Runs GET requests on one libcurl multi handle, driven by poll, which frame calls without
 * waiting. get either queues a refusal or registers a Transfer whose address libcurl carries as
 * write target and private pointer. poll delivers refusals, advances the transfers, turns each
 * finished one into an HttpResult and runs the callbacks last. Nothing here locks, so get and poll
 * belong on the same thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <mutex>
#include <vector>

#include "engine/services/link_opener.h"

namespace veld {

namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  HttpRequest request;
  HttpDone done;
  std::string body;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Returning fewer bytes than offered makes libcurl abort, and tooLarge records the reason. With a
// cap of 10 and 8 bytes held, a 3-byte chunk is refused whole; a 2-byte one fits exactly.
std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t->body.size() + n > t->request.maxBytes) {
    t->tooLarge = true;
    return 0;  // stops the transfer
  }
  t->body.append(data, n);
  return n;
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::uint64_t nextId = 1;
  // Held by pointer because libcurl keeps each Transfer's address, which must survive the vector
  // growing.
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<std::pair<HttpDone, HttpResult>> refused;  // delivered at the next step
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  globalInit();
  impl_->multi = curl_multi_init();
}

// Easy handles leave the multi handle before either is cleaned up. Callbacks of unfinished
// requests are dropped without being run.
HttpClient::~HttpClient() {
  for (auto& t : impl_->transfers) {
    curl_multi_remove_handle(impl_->multi, t->easy);
    curl_easy_cleanup(t->easy);
  }
  curl_multi_cleanup(impl_->multi);
}

std::uint64_t HttpClient::get(HttpRequest request, HttpDone done) {
  // Refused requests use up a number too, so numbers are not reused.
  const std::uint64_t id = impl_->nextId++;
  const LinkVerdict verdict = checkLink(request.url);
  if (verdict != LinkVerdict::Allowed) {
    HttpResult r;
    r.error = "address refused: " + std::string(linkVerdictText(verdict));
    impl_->refused.emplace_back(std::move(done), std::move(r));
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->request = std::move(request);
  t->done = std::move(done);
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t->request.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->request.totalTimeoutMs);
  // Turns away a reply that announces too great a length; onData enforces the cap on the bytes
  // that really arrive.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->request.maxBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_USERAGENT, "veldrun");
  curl_multi_add_handle(impl_->multi, e);
  impl_->transfers.push_back(std::move(t));
  return id;
}

// A refused request counts until the poll that delivers it.
std::size_t HttpClient::running() const { return impl_->transfers.size() + impl_->refused.size(); }

void HttpClient::frame(float) { poll(0); }

void HttpClient::poll(int waitMs) {
  // Refused addresses first: their callers hear in the same step as others would.
  auto refused = std::move(impl_->refused);
  // The queue is emptied before the callbacks run, so a refusal they cause waits for the next
  // poll.
  impl_->refused.clear();
  for (auto& [done, result] : refused)
    if (done) done(result);
  if (impl_->transfers.empty()) return;
  int active = 0;
  if (waitMs > 0) curl_multi_poll(impl_->multi, nullptr, 0, waitMs, nullptr);
  curl_multi_perform(impl_->multi, &active);
  std::vector<std::pair<HttpDone, HttpResult>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    HttpResult r;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
    const CURLcode code = msg->data.result;
    // Tested first because an abort from onData reaches here as a plain write error, which would
    // hide the real cause.
    if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "reply larger than " + std::to_string(t->request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      r.error = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(code));
    } else if (r.status < 200 || r.status > 299) {
      r.error = "status " + std::to_string(r.status);
    } else {
      r.ok = true;
      r.body = std::move(t->body);
    }
    // The callback is moved out before the Transfer is erased below. The handle goes first, as it
    // still points at the Transfer's error buffer.
    finished.emplace_back(std::move(t->done), std::move(r));
    curl_multi_remove_handle(impl_->multi, msg->easy_handle);
    curl_easy_cleanup(msg->easy_handle);
    std::erase_if(impl_->transfers, [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
  }
  // Callers may start new requests from inside their callback.
  for (auto& [done, result] : finished)
    if (done) done(result);
}

HttpClient& httpClient() {
  Runtime& rt = Runtime::current();
  if (HttpClient* c = rt.system<HttpClient>()) return *c;
  return rt.addSystem<HttpClient>();
}

}  // namespace veld
