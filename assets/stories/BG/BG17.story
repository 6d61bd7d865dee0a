page backdrop=rooms/room17 speaker=Name_Drovik term=Story_BG_BG17
  figure drovik1 smile x=70 y=-175 scale=0.9 flip
  prop pets/pet2 x=-110 y=-175
