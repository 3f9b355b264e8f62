// Whether the tests run in the sanitizers' build, whose memory (shadow
// maps, quarantine) is not the product's: measured memory and address-space
// limits mean nothing there.
#ifndef KQ_SIM_SANITIZER_TEST_SUPPORT_H_
#define KQ_SIM_SANITIZER_TEST_SUPPORT_H_

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif

#endif  // KQ_SIM_SANITIZER_TEST_SUPPORT_H_
