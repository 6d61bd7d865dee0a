page backdrop=rooms/room1 speaker=Alba03 term=Story_Alba_AC4
  prop story/props/piano x=-110 y=-150 scale=0.9
  figure worker4 smile x=20 y=-175 scale=0.9
  figure drovik1 shocked x=165 y=-170 scale=0.7 flip
