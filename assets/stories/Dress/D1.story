page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_Dress_D1
  figure drovik1 happy x=0 y=-240 scale=1.3
