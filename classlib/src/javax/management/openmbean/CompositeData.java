package javax.management.openmbean;

import java.util.Collection;

/** Named values of a composite; the keys are the names of the composite's items. */
public interface CompositeData {
    Object get(String key);

    Object[] getAll(String[] keys);

    boolean containsKey(String key);

    boolean containsValue(Object value);

    Collection<?> values();
}
