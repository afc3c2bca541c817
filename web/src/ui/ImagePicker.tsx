// A picture field: "Add …" while empty, then the picture with "Remove …".
// The chosen file is made small by the core (images.shrink) before the form
// holds it, so a 12-megapixel photo never reaches the store.
//   <ImagePicker label="Cover image (optional)" add="Add a cover image" remove="Remove cover image"
//                longestSide={1000} failure="Could not use that image." value={cover} onChange={setCover} />
import { useState } from 'react';
import { call } from '../bridge';
import { pickFile, readAsDataUrl } from './browserFiles';
import { useNotices } from './Notices';

/** A chosen picture made small by the core: a JPEG data URL at most `longestSide` pixels long. */
export async function shrinkPicture(file: File, longestSide: number): Promise<string> {
  const dataUrl = await readAsDataUrl(file);
  return (await call('images.shrink', { dataUrl, type: file.type, longestSide })).dataUrl;
}

interface ImagePickerProps {
  label: string;
  add: string;
  remove: string;
  /** A button that picks another picture in its place ("Replace"). */
  replace?: string;
  longestSide: number;
  failure: string;
  value: string;
  onChange: (dataUrl: string) => void;
}

export function ImagePicker({ label, add, remove, replace, longestSide, failure, value, onChange }: ImagePickerProps) {
  const notices = useNotices();
  const [busy, setBusy] = useState(false);
  const pick = async () => {
    const file = await pickFile('image/*');
    if (!file) return;
    setBusy(true);
    try {
      onChange(await shrinkPicture(file, longestSide));
    } catch (error) {
      notices.failure(error, failure);
    } finally {
      setBusy(false);
    }
  };
  return (
    <div className="field image-picker" role="group" aria-label={label}>
      <span className="field-label">{label}</span>
      {value ? (
        <>
          <img className="image-picker-preview" src={value} alt="" />
          {replace && (
            <button type="button" className="button button-secondary" disabled={busy} onClick={() => void pick()}>
              {busy ? 'Working…' : replace}
            </button>
          )}
          <button type="button" className="button button-secondary" onClick={() => onChange('')}>
            {remove}
          </button>
        </>
      ) : (
        <button type="button" className="button button-secondary" disabled={busy} onClick={() => void pick()}>
          {busy ? 'Working…' : add}
        </button>
      )}
    </div>
  );
}
