/* The user data of a memory notification: the items of MemoryNotificationInfo by name. */
package norq.lang.management;

import java.lang.management.MemoryNotificationInfo;
import java.util.ArrayList;
import java.util.Collection;
import java.util.List;

import javax.management.openmbean.CompositeData;

final class MemoryNotificationData implements CompositeData {
    private final MemoryNotificationInfo info;

    MemoryNotificationData(MemoryNotificationInfo info) {
        this.info = info;
    }

    public Object get(String key) {
        if ("poolName".equals(key)) {
            return info.getPoolName();
        }
        if ("usage".equals(key)) {
            return info.getUsage();
        }
        if ("count".equals(key)) {
            return Long.valueOf(info.getCount());
        }
        throw new IllegalArgumentException("Invalid key: " + key);
    }

    public Object[] getAll(String[] keys) {
        Object[] values = new Object[keys.length];
        for (int i = 0; i < keys.length; i++) {
            values[i] = get(keys[i]);
        }
        return values;
    }

    public boolean containsKey(String key) {
        return "poolName".equals(key) || "usage".equals(key) || "count".equals(key);
    }

    public boolean containsValue(Object value) {
        return values().contains(value);
    }

    public Collection<?> values() {
        List<Object> list = new ArrayList<Object>();
        list.add(Long.valueOf(info.getCount()));
        list.add(info.getPoolName());
        list.add(info.getUsage());
        return list;
    }
}
