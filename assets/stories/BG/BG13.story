page backdrop=rooms/room13 speaker=Name_Guard term=Story_BG_BG13
  figure guard deadpan x=-125 y=-175 scale=0.9
  figure drovik1 smile x=125 y=-175 scale=0.9 flip
