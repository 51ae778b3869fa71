// What the SDK needs of a store's review prompt.
#pragma once

#include <memory>
#include <string>

namespace Morva::VexelSDK {

class IReviewProvider {
public:
    /// The provider fills it in on the main thread.
    struct Operation {
        bool done = false;
        std::string errorCode;  // empty for none
        std::string result;
    };

    virtual ~IReviewProvider() = default;

    virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
    /// Takes the request's result. Whether a prompt appears is the store's decision.
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

}  // namespace Morva::VexelSDK
