/*
 * Holds the one definition of the static reference to the contact rules.
 */
#include "shared/contact_rules.hpp"

namespace cauldron {

host::Ref<ContactRules> ContactRules::Instance;

}  // namespace cauldron
