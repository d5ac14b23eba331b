/*
 * Gives each call site the second half of a double dispatch: the virtual Accept selects the
 * concrete site, which passes itself and the unchanged scope to the visitor's matching operation.
 * Sites neither cache nor create anything here, and a wrapper does not walk its inner site; both
 * are left to the visitor.
 */
#include "runtime/ioc/CallSites.h"

namespace IocCore {

std::shared_ptr<Runtime::Object> ConstantCallSite::Accept(ICallSiteVisitor& visitor,
                                                          ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstantCallSite(*this, scope);
}

std::shared_ptr<Runtime::Object> FactoryCallSite::Accept(ICallSiteVisitor& visitor,
                                                         ServiceProviderEngineScope& scope) const {
    return visitor.VisitFactoryCallSite(*this, scope);
}

std::shared_ptr<Runtime::Object> ActivatorCallSite::Accept(ICallSiteVisitor& visitor,
                                                           ServiceProviderEngineScope& scope) const {
    return visitor.VisitActivatorCallSite(*this, scope);
}

std::shared_ptr<Runtime::Object> ConstructorCallSite::Accept(ICallSiteVisitor& visitor,
                                                             ServiceProviderEngineScope& scope) const {
    return visitor.VisitConstructorCallSite(*this, scope);
}

std::shared_ptr<Runtime::Object> ScopedCallSite::Accept(ICallSiteVisitor& visitor,
                                                        ServiceProviderEngineScope& scope) const {
    return visitor.VisitScopedCallSite(*this, scope);
}

// This override replaces the one inherited from ScopedCallSite. Without it a singleton would be
// visited as a scoped site and cached in the resolving scope instead of the root scope.
std::shared_ptr<Runtime::Object> SingletonCallSite::Accept(ICallSiteVisitor& visitor,
                                                           ServiceProviderEngineScope& scope) const {
    return visitor.VisitSingletonCallSite(*this, scope);
}

std::shared_ptr<Runtime::Object> TransientCallSite::Accept(ICallSiteVisitor& visitor,
                                                           ServiceProviderEngineScope& scope) const {
    return visitor.VisitTransientCallSite(*this, scope);
}

} // namespace IocCore
