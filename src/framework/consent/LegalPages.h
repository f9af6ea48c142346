#pragma once

#include <string>

#include "engine/storage/Deployment.h"

// Pages of the studio's website. Both are empty while the deployment names none.
inline std::string PrivacyPolicyUrl() { return engine::Deployment().Address("website", "/privacy-policy/"); }
inline std::string TermsOfServiceUrl() { return engine::Deployment().Address("website", "/terms-of-service/"); }
